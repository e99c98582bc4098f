// Prints the language the desktop of its environment asks for ("en" or "es"), so that a test can
// start it with the environment a person's session would give it.
#include "shell/language.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[]) {
    const QCoreApplication app(argc, argv);
    const bool spanish = tonalmatic::desktopLanguage() == tonalmatic::Language::Spanish;
    std::puts(spanish ? "es" : "en");
    return 0;
}
