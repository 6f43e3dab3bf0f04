/*
 * Derives the idle countdown on demand from a stored start and the clock; it runs no timer, so
 * expiry shows only when a caller asks.
 */
#include "weighing/stops/IdleWatch.h"

#include <QElapsedTimer>

namespace weighing::stops {

IdleWatch::IdleWatch(Clock relogio) : m_relogio(std::move(relogio))
{
    if (!m_relogio) {
        m_relogio = [] {
            static QElapsedTimer desde = [] {
                QElapsedTimer t;
                t.start();
                return t;
            }();
            return desde.elapsed();
        };
    }
}

bool IdleWatch::ocioso()
{
    if (m_contando)
        return false;
    m_contando = true;
    m_inicio = m_relogio();
    return true;
}

qint64 IdleWatch::restante() const
{
    if (!m_contando)
        return m_intervalo;
    // Started at 1000 with 30000, a reading of 5000 leaves 26000.
    return qMax<qint64>(0, m_inicio + m_intervalo - m_relogio());
}

} // namespace weighing::stops
