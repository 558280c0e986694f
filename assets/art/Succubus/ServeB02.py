import succubi
SIZE, build = succubi.serve(2, "B")
