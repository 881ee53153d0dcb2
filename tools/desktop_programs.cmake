# The developer programs that run the desktop program: the pictures and
# figures of the docs. Read from the top folder once ui/ is there.
# Pictures of the game's dialogs (scripts/screenshot-dialogs).
add_executable(marzel-dialog-pictures ${PROJECT_SOURCE_DIR}/tools/dialog_pictures/main.cpp)
target_link_libraries(marzel-dialog-pictures PRIVATE marzel_ui Qt6::Test)

# A picture of the running program (scripts/screenshot).
add_executable(marzel-screenshot ${PROJECT_SOURCE_DIR}/tools/screenshot/main.cpp)
target_link_libraries(marzel-screenshot PRIVATE Qt6::Gui)

# The longest stretch without event dispatch during the computer's searches.
add_executable(marzel-responsiveness ${PROJECT_SOURCE_DIR}/tools/responsiveness/main.cpp)
target_link_libraries(marzel-responsiveness PRIVATE marzel_ui)

# Pictures of each pop-up of the main menu (scripts/screenshot-menus).
add_executable(marzel-menu-screenshots ${PROJECT_SOURCE_DIR}/tools/screenshot/menus.cpp)
target_link_libraries(marzel-menu-screenshots PRIVATE marzel_ui)

# The clock, analysis and graph windows beside the board (scripts/screenshot-windows).
add_executable(marzel-window-screenshots ${PROJECT_SOURCE_DIR}/tools/screenshot/tool_windows.cpp)
target_link_libraries(marzel-window-screenshots PRIVATE marzel_ui)

# The database window's figures on a collection: the filter's OK to a filled
# tree, the event gap while loading, opening and sorting items.
add_executable(marzel-database-figures ${PROJECT_SOURCE_DIR}/tools/database_figures/main.cpp)
target_link_libraries(marzel-database-figures PRIVATE marzel_ui)

# The set-up tools beside the board (scripts/screenshot-setup).
add_executable(marzel-setup-screenshots ${PROJECT_SOURCE_DIR}/tools/screenshot/setup_tools.cpp)
target_link_libraries(marzel-setup-screenshots PRIVATE marzel_ui)

# The board grown with the window, in both looks, with the values shown (scripts/screenshot-board).
add_executable(marzel-board-screenshots ${PROJECT_SOURCE_DIR}/tools/screenshot/board.cpp)
target_link_libraries(marzel-board-screenshots PRIVATE marzel_ui)

# The review list, the graph and the listing after Review (scripts/screenshot-review).
add_executable(marzel-review-screenshots ${PROJECT_SOURCE_DIR}/tools/screenshot/review.cpp)
target_link_libraries(marzel-review-screenshots PRIVATE marzel_ui)

foreach(program marzel-dialog-pictures marzel-responsiveness marzel-menu-screenshots marzel-window-screenshots
    marzel-database-figures marzel-setup-screenshots marzel-board-screenshots marzel-review-screenshots)
  marzel_pch(${program} QT)
endforeach()
