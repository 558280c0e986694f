import succubi
SIZE, build = succubi.serve(1, "A")
