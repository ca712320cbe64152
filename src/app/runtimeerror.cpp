/*
 * Creates numbered errors and sends those that escape an event handler to one replaceable
 * function. The named factories pair a fixed number with a message; runHandler catches the error
 * and passes it to the current fatal handler, which at first shows text() and exits the process.
 */
#include "runtimeerror.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdlib>

namespace {

void showAndEnd(const RuntimeError &error)
{
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8("Dravelin"), error.text(), QMessageBox::Ok);
    box.exec();
    std::exit(EXIT_FAILURE);
}

// Returns a reference to the single shared slot, so setFatalErrorHandler can assign through it;
// the default is in place from first use.
std::function<void(const RuntimeError &)> &fatalHandler()
{
    static std::function<void(const RuntimeError &)> handler = showAndEnd;
    return handler;
}

} // namespace

RuntimeError::RuntimeError(int number, const QString &message)
    : std::runtime_error(message.toStdString()), m_number(number), m_message(message)
{
}

QString RuntimeError::text() const
{
    // The message goes in last, so a %1 inside it is not replaced by the number.
    return QStringLiteral("Run-time error '%1':\n\n%2").arg(m_number).arg(m_message);
}

RuntimeError RuntimeError::overflow() { return {6, QStringLiteral("Overflow")}; }
RuntimeError RuntimeError::subscriptOutOfRange() { return {9, QStringLiteral("Subscript out of range")}; }

RuntimeError RuntimeError::typeMismatch(const QString &what)
{
    return {13, QStringLiteral("Type mismatch: %1").arg(what)};
}

RuntimeError RuntimeError::invalidPropertyValue(const QString &what)
{
    return {380, QStringLiteral("Invalid property value: %1").arg(what)};
}

RuntimeError RuntimeError::invalidPicture(const QString &what)
{
    return {481, QStringLiteral("Invalid picture: %1").arg(what)};
}

RuntimeError RuntimeError::controlNotFound(const QString &name)
{
    return {730, QStringLiteral("Control '%1' not found").arg(name)};
}

RuntimeError RuntimeError::windowNotFound(const QString &name)
{
    return {424, QStringLiteral("Object required: no window named '%1'").arg(name)};
}

void runHandler(const std::function<void()> &handler)
{
    if (!handler)
        return;
    try {
        // Only RuntimeError is caught below; other exception types pass on to the caller.
        handler();
    } catch (const RuntimeError &error) {
        fatalHandler()(error);
    }
}

void setFatalErrorHandler(std::function<void(const RuntimeError &)> handler)
{
    // An empty handler restores the default, so the slot always holds something callable.
    fatalHandler() = handler ? std::move(handler) : showAndEnd;
}
