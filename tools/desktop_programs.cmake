# The developer programs that run the desktop program: the pictures and
# figures of the docs. Read from the top folder once ui/ is there.

# A program of tools/ on the desktop program's code, with the Qt code's
# precompiled headers.
function(marzel_ui_program name source)
  add_executable(${name} ${PROJECT_SOURCE_DIR}/tools/${source})
  target_link_libraries(${name} PRIVATE marzel_ui)
  marzel_pch(${name} QT)
endfunction()

# Pictures of the game's dialogs (scripts/screenshot-dialogs).
marzel_ui_program(marzel-dialog-pictures dialog_pictures/main.cpp)
target_link_libraries(marzel-dialog-pictures PRIVATE Qt6::Test)

# A picture of the running program (scripts/screenshot).
add_executable(marzel-screenshot ${PROJECT_SOURCE_DIR}/tools/screenshot/main.cpp)
target_link_libraries(marzel-screenshot PRIVATE Qt6::Gui)

# The longest stretch without event dispatch during the computer's searches.
marzel_ui_program(marzel-responsiveness responsiveness/main.cpp)

# Pictures of each pop-up of the main menu (scripts/screenshot-menus).
marzel_ui_program(marzel-menu-screenshots screenshot/menus.cpp)

# The clock, analysis and graph windows beside the board (scripts/screenshot-windows).
marzel_ui_program(marzel-window-screenshots screenshot/tool_windows.cpp)

# The database window's figures on a collection: the filter's OK to a filled
# tree, the event gap while loading, opening and sorting items.
marzel_ui_program(marzel-database-figures database_figures/main.cpp)

# The set-up tools beside the board (scripts/screenshot-setup).
marzel_ui_program(marzel-setup-screenshots screenshot/setup_tools.cpp)

# The board grown with the window, in both looks, with the values shown (scripts/screenshot-board).
marzel_ui_program(marzel-board-screenshots screenshot/board.cpp)

# The review list, the graph and the listing after Review (scripts/screenshot-review).
marzel_ui_program(marzel-review-screenshots screenshot/review.cpp)
