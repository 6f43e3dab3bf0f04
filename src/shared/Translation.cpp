/*
 * Looks up a message by its own Portuguese wording in the "Messages" translation context.
 */
#include "shared/Translation.h"

namespace shared {

QString translatedMessage(const QString &texto)
{
    if (texto.isEmpty())
        return texto;
    return QCoreApplication::translate("Messages", texto.toUtf8().constData());
}

} // namespace shared
