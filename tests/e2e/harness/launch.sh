#!/bin/sh
# WebKitWebDriver starts this in place of the program: it writes its process id, which the
# program keeps, to the file named first, then becomes the program (the rest of the arguments).
# So the harness sees a program that ends during its start, however quickly.
pid_file="$1"
shift
echo $$ >"$pid_file"
exec "$@"
