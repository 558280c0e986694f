import succubi
SIZE, build = succubi.serve(5, "B")
