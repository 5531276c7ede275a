#include "cli/options/option_table.h"

OptionTable::OptionTable(CLI::App& app, size_t column) : m_app(app), m_column(column) {
    m_app.set_help_flag();
    // Options it does not know are left for ParseOptions to name.
    m_app.allow_extras();
    m_app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

CLI::Option* OptionTable::Value(const std::string& name, const std::string& valueName, std::string& target,
                                const char* help) {
    if (help) Row(name + " " + valueName, help);
    return m_app.add_option(name, target);
}

CLI::Option* OptionTable::Values(const std::string& name, const std::string& valueName,
                                 std::vector<std::string>& target, const char* help) {
    if (help) Row(name + " " + valueName, help);
    // One value per time it is given, like every other option.
    return m_app.add_option(name, target)
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

CLI::Option* OptionTable::Flag(const std::string& names, bool& target, const char* help) {
    if (help) {
        std::string shown = names;
        for (size_t comma = shown.find(','); comma != std::string::npos; comma = shown.find(',', comma + 2)) {
            shown.insert(comma + 1, " ");
        }
        Row(shown, help);
    }
    // "--flag=value" is a usage error, as it always was.
    return m_app.add_flag(names, target)->disable_flag_override();
}

void OptionTable::Row(const std::string& shown, const std::string& help) {
    std::string row = "  " + shown;
    // help2man tells an option from its description by two blanks: an
    // option too wide for them has its description on the next line.
    if (!help.empty() && row.size() + 2 > m_column)
        row += "\n" + std::string(m_column, ' ');
    else if (!help.empty())
        row.resize(m_column, ' ');
    for (size_t from = 0; from < help.size();) {
        const size_t end = help.find('\n', from);
        row.append(help, from, end == std::string::npos ? std::string::npos : end - from);
        if (end == std::string::npos) break;
        row += "\n" + std::string(m_column, ' ');
        from = end + 1;
    }
    m_rows += row + "\n";
}

std::string OptionTable::Rows() const { return m_rows; }

namespace {
// The usage errors of the option table's own making, in the words the
// programs always used: a flag given a value, a value missing at the end
// (an option's value is the next argument, whatever it looks like).
bool ValuesFit(CLI::App& app, int argc, const char* const* argv, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.compare(0, 2, "--") != 0 || arg.size() == 2) continue;
        const size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const CLI::Option* option = app.get_option_no_throw(name);
        if (!option) continue;
        const bool takesValue = option->get_expected_min() > 0;
        if (!takesValue && equals != std::string::npos) {
            error = name + " takes no value";
            return false;
        }
        if (takesValue && equals == std::string::npos) {
            if (i + 1 == argc) {
                error = name + " needs a value";
                return false;
            }
            ++i;
        }
    }
    return true;
}
}  // namespace

bool ParseOptions(CLI::App& app, int argc, const char* const* argv, std::string& error) {
    if (!ValuesFit(app, argc, argv, error)) return false;
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        error = e.what();
        return false;
    }
    for (const std::string& extra : app.remaining()) {
        error = "unknown option " + extra.substr(0, extra.find('='));
        return false;
    }
    return true;
}
