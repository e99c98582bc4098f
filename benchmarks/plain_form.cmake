# Writes the main window's form for plain Qt: every widget of our own becomes the Qt widget it
# extends, so that the form builds without any code of the program's.
#   cmake -DFORM=<the form> -DPLAIN=<the copy to write> -P plain_form.cmake
file(READ "${FORM}" form)
string(REGEX REPLACE "<customwidgets>.*</customwidgets>" "" form "${form}")
string(REPLACE "tonalmatic::LinkLabel" "QLabel" form "${form}")
string(REPLACE "<class>tonalmatic::MainWindow</class>" "<class>PlainForm</class>" form "${form}")
file(WRITE "${PLAIN}" "${form}")
