#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

// A failure reported by the window layer, raised in the handler that made the call.
// Only the scrolling layout catches these; anywhere else one ends the program.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const QString &message);
    int number() const { return m_number; }
    QString message() const { return m_message; }
    QString text() const; // "Run-time error 'N':\n\nmessage"

    static RuntimeError overflow();
    static RuntimeError subscriptOutOfRange();
    static RuntimeError typeMismatch(const QString &what);
    static RuntimeError invalidPropertyValue(const QString &what);
    static RuntimeError invalidPicture(const QString &what);
    static RuntimeError controlNotFound(const QString &name);
    static RuntimeError windowNotFound(const QString &name);

private:
    int m_number;
    QString m_message;
};

// Runs an event handler for the toolkit; an error it lets out goes to the fatal-error
// handler, never back into Qt.
void runHandler(const std::function<void()> &handler);

// What an uncaught error does; by default a message box naming it, then the program ends.
void setFatalErrorHandler(std::function<void(const RuntimeError &)> handler);
