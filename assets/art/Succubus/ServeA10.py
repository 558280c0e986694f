import succubi
SIZE, build = succubi.serve(10, "A")
