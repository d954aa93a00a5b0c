# The test programs and the Qt shell spend most of their compile time in the same few headers
# (googletest, the standard library, Qt's widgets). Each group compiles them once into a
# precompiled header that its targets reuse; the sources still include what they use.

# Gives target the test programs' precompiled header, made once by brantic_test_headers.
function(brantic_use_test_headers target)
  if(NOT TARGET brantic_test_headers)
    add_library(brantic_test_headers OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled_headers.cpp)
    target_link_libraries(brantic_test_headers PRIVATE GTest::gtest)
    target_precompile_headers(brantic_test_headers PRIVATE
      <gtest/gtest.h> <algorithm> <array> <atomic> <chrono> <filesystem> <fstream> <functional>
      <memory> <optional> <random> <sstream> <string> <thread> <vector>)
  endif()
  target_precompile_headers(${target} REUSE_FROM brantic_test_headers)
endfunction()

# Gives target the Qt shell's precompiled header, made once by brantic_qt_headers.
function(brantic_use_qt_headers target)
  if(NOT TARGET brantic_qt_headers)
    add_library(brantic_qt_headers OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled_headers.cpp)
    target_link_libraries(brantic_qt_headers PRIVATE Qt6::Widgets)
    target_precompile_headers(brantic_qt_headers PRIVATE
      <QActionGroup> <QApplication> <QDialog> <QFileDialog> <QLabel> <QMainWindow> <QMenuBar>
      <QMessageBox> <QMimeData> <QPainter> <QScreen> <QStatusBar> <QString> <QTimer> <QToolBar>
      <QVBoxLayout> <QWidget> <functional> <memory> <string> <vector>)
  endif()
  target_precompile_headers(${target} REUSE_FROM brantic_qt_headers)
endfunction()
