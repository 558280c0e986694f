import succubi
SIZE, build = succubi.serve(4, "A")
