import succubi
SIZE, build = succubi.serve(6, "B")
