#pragma once

#include <QString>
#include <stdexcept>

namespace talvex
{

// A failed conversion or file operation; the message is the French text shown to the user.
class ErreurConversion : public std::runtime_error
{
public:
    explicit ErreurConversion(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message)
    {
    }
    const QString &message() const { return message_; }

private:
    QString message_;
};

} // namespace talvex
