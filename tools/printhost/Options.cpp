/*
 * Parses the command line with CLI11. Declare binds options to the fields of an Options object,
 * which parsing then fills, and the library's exceptions are turned into either the help text or a
 * FatalError with a usage line.
 */
#include "printhost/Options.h"

#include "printhost/Errors.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <algorithm>
#include <iostream>

namespace printhost {
namespace {

// The app keeps references to the fields, so options must stay in place until parsing is done.
void Declare(CLI::App& app, Options& options)
{
    const auto addFile = [&](const char* pszName, std::string& file, const char* pszHelp) {
        // An empty result accepts the name. Empty names are refused because an empty field means
        // that the option was not given.
        const auto refuseEmpty = [](const std::string& name) { return name.empty() ? "needs a file name" : ""; };
        return app.add_option(pszName, file, pszHelp)->type_name("FILE")->check(refuseEmpty);
    };

    CLI::Option* pDialog = app.add_flag("--dialog", options.bDialog, "Open the PDF options dialog");
    app.add_option("--language", options.wLanguage, "The dialog's language, as 0x0407")->needs(pDialog);
    addFile("job", options.jobFile, "The job file")->excludes(pDialog);
    addFile("--save", options.saveFile, "Save the PDF to this file")->excludes(pDialog);
    addFile("--print", options.printFile, "Print into this file, or with - to standard output")->excludes(pDialog);
    addFile("--module", options.moduleFile, "The library to load, in place of the one beside this program");
}

} // namespace

std::optional<Options> ParseOptions(std::vector<std::string> arguments)
{
    CLI::App app("Plays a job file into the PDF output module, as a driver core would.", "printhost");
    app.allow_windows_style_options(false); // a path may start with a slash
    Options options;
    Declare(app, options);

    try {
        // CLI11 takes a vector of arguments in reverse, with the first one at the back.
        std::reverse(arguments.begin(), arguments.end());
        app.parse(arguments);
        // The job cannot simply be marked as required, since the dialog runs without one. Thrown
        // here, the error reaches the same handler as the parser's own.
        if (!options.bDialog && options.jobFile.empty())
            throw CLI::RequiredError("A job file");
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so its handler has to stand first.
        std::cout << app.help();
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw FatalError(ExitStatus::BadInput,
                         std::string(error.what()) +
                             " (usage: printhost JOB.json [--save FILE] [--print FILE] [--module LIBRARY])");
    }
    return options;
}

} // namespace printhost
