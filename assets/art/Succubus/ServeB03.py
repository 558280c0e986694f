import succubi
SIZE, build = succubi.serve(3, "B")
