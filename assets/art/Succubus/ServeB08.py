import succubi
SIZE, build = succubi.serve(8, "B")
