# The library graph, lowest layer first. A folder of src/ may include headers from its own folder and from
# folders of a lower layer, and its library may link only libraries of a lower layer; libraries of the same
# layer know nothing of each other. Calls that must go upward (a card asking whether it may react, the
# controller asking the menu bar to flash) go through a small interface owned by the lower library, or a
# message on the hub. The test build.layers holds the tree to this table.
#
#   folder    library      layer
set(SOLITAIRE_LAYERS
    platform  platform     0
    solver    solver       0
    core      core         1
    bridges   bridges      2
    settings  settings     3
    stats     stats        3
    table     table        4
    flow      flow         5
    ui        game_ui      6
    services  services     6
    daily     daily        7
    scenes    scenes       8
    app       solitaire    9)
