# Link lines as the configure step would write them, with the table linking the controller above it.
set(linked_libraries core table)
set(links_core platform)
set(links_table platform;core;flow)
