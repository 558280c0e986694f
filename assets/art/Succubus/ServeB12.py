import succubi
SIZE, build = succubi.serve(12, "B")
