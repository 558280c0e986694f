import succubi
SIZE, build = succubi.serve(8, "A")
