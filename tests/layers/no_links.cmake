# No libraries: only the includes are checked.
set(linked_libraries)
