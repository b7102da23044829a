#pragma once

#include <string>
#include <string_view>

namespace talvex
{

// The master side of a pseudo-terminal pair: what is written here arrives at the device
// `slavePath()`, which a serial link opens as it would open a real port.
class PseudoTerminal
{
public:
    PseudoTerminal(); // throws std::runtime_error
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    const std::string &slavePath() const { return slavePath_; }
    // Writes every byte, waiting while the line is full; throws std::runtime_error.
    void write(std::string_view bytes);
    // Hangs the line up, as an instrument that goes out of reach.
    void close();

private:
    int master_ = -1;
    std::string slavePath_;
};

} // namespace talvex
