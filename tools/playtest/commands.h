#pragma once

#include <string>

class Driver;

/// Carries out one line of the playtest protocol and answers one line of JSON. A bad line gets an error answer.
std::string Execute(Driver& driver, const std::string& line);
