// make_workshop <folder> [--jobs N]: makes a current workshop that holds a sample shop.
#include "sample/sample.h"

#include <QCommandLineParser>
#include <QDir>
#include <iostream>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    // The default is text because it is parsed below just like a typed value.
    const QCommandLineOption jobsOption("jobs", "How many jobs it holds; 0 for an empty workshop.", "N", "200");
    QCommandLineParser arguments;
    arguments.setApplicationDescription("Makes a Quernvale workshop that holds a sample shop.");
    arguments.addHelpOption();
    arguments.addOption(jobsOption);
    arguments.addPositionalArgument("folder", "The data folder, which must not hold a workshop yet.");
    // Exits by itself after --help or an unknown option.
    arguments.process(application);

    bool isNumber = false;
    const int jobs = arguments.value(jobsOption).toInt(&isNumber);
    // showHelp does not return, so the code below has exactly one folder and a count of 0 or more.
    // "--jobs ten" ends here, since toInt clears isNumber.
    if (arguments.positionalArguments().size() != 1 || !isNumber || jobs < 0)
        arguments.showHelp(EXIT_FAILURE);
    // A failure becomes a message on the error stream and a failing exit code, which a calling
    // script can test.
    try {
        qv::makeSampleWorkshop(QDir(arguments.positionalArguments().first()).absolutePath(), jobs);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
