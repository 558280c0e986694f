import succubi
SIZE, build = succubi.serve(9, "A")
