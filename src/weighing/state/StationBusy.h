#pragma once
// The station's busy guard: one path at a time (a confirmation with its messages, a hook-rack
// or pallet loop, a reversal). A scale frame, a key or a label that arrives meanwhile is
// refused, never queued into the running path.

#include <QCoreApplication>
#include <QString>
#include <utility>

namespace weighing::station {

class StationBusy
{
public:
    // Holds the station for one path until it goes out of scope.
    class Scope
    {
    public:
        Scope() = default;
        Scope(Scope &&other) noexcept : m_busy(std::exchange(other.m_busy, nullptr)) {}
        Scope &operator=(Scope &&other) noexcept
        {
            if (this != &other) {
                release();
                m_busy = std::exchange(other.m_busy, nullptr);
            }
            return *this;
        }
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;
        ~Scope() { release(); }

        // False when another path held the station: nothing may run.
        explicit operator bool() const { return m_busy != nullptr; }

    private:
        friend class StationBusy;
        explicit Scope(StationBusy *busy) : m_busy(busy) {}
        void release()
        {
            if (m_busy)
                m_busy->m_path.clear();
            m_busy = nullptr;
        }
        StationBusy *m_busy = nullptr;
    };

    // The station for `path` ("a confirmação", "o estorno"…); an empty scope while busy.
    Scope enter(const QString &path)
    {
        if (busy())
            return Scope();
        m_path = path.isEmpty() ? QStringLiteral("?") : path;
        return Scope(this);
    }
    bool busy() const { return !m_path.isEmpty(); }
    // What holds the station, for the operator's message.
    const QString &path() const { return m_path; }
    // "Aguarde: <path> ainda está em andamento."
    QString refusal() const
    {
        return QCoreApplication::translate("weighing::station::StationBusy",
                                           "Aguarde: %1 ainda está em andamento.")
            .arg(m_path);
    }

private:
    QString m_path;
};

} // namespace weighing::station
