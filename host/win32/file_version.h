// The version resource of a Windows file, as the Details page of its
// properties shows it: the fixed file version and the named strings.
#pragma once

#include <string>

// "VERSION\n" then "  NAME: VALUE\n" for each string of the file's first
// translation, in a fixed order; "no version resource\n" for a file without
// one, "cannot read PATH\n" for a file that is not there.
std::string DescribeFileVersion(const std::string& path);
