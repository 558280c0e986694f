import succubi
SIZE, build = succubi.serve(7, "A")
