// One table of a program's options: each is declared once, with what it
// sets and its rows of the usage text, and CLI11 parses the command line by
// it. The usage text is the program's own (help2man makes the man page of
// it), so CLI11's help flag and text are not used.
#pragma once

#include <CLI/CLI.hpp>

#include <cstddef>
#include <string>
#include <vector>

class OptionTable {
public:
    // The rows put each option's description at the column given.
    OptionTable(CLI::App& app, size_t column);

    // An option with a value ("--cty", "FILE" is shown as "--cty FILE"); given
    // twice, the last value counts. Without help it has no row.
    CLI::Option* Value(const std::string& name, const std::string& valueName, std::string& target,
                       const char* help = nullptr);
    // The same keeping every value, in the order given.
    CLI::Option* Values(const std::string& name, const std::string& valueName, std::vector<std::string>& target,
                        const char* help = nullptr);
    // An option without a value ("-h,--help" is shown as "-h, --help").
    CLI::Option* Flag(const std::string& names, bool& target, const char* help = nullptr);
    // A row for options shown together, or a row of its own.
    void Row(const std::string& shown, const std::string& help);

    // The rows: the option as shown, padded to the column, then its
    // description, whose further lines start at the column; an option that
    // leaves fewer than two blanks before the column has its description
    // start on the next line.
    std::string Rows() const;

private:
    CLI::App& m_app;
    size_t m_column;
    std::string m_rows;
};

// Parses the command line by the app's table. False with the reason on a
// usage error: an option the table does not know as "unknown option --x",
// anything else in CLI11's words.
bool ParseOptions(CLI::App& app, int argc, const char* const* argv, std::string& error);
