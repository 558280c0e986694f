import succubi
SIZE, build = succubi.serve(11, "B")
