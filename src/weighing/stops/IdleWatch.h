#pragma once
// The idle countdown of the stop control. Activity stops it; the next moment the application has
// nothing to do starts it again from the full interval, so it runs out only after a whole
// interval without activity. Time comes from a monotonic clock in milliseconds, which tests
// replace.

#include <QtGlobal>
#include <functional>

namespace weighing::stops {

class IdleWatch
{
public:
    using Clock = std::function<qint64()>;
    // Without a clock: the process's monotonic clock.
    explicit IdleWatch(Clock relogio = {});

    void setIntervalo(qint64 ms) { m_intervalo = ms; }
    qint64 intervalo() const { return m_intervalo; }
    qint64 agora() const { return m_relogio(); }

    // Activity: the countdown stops until the next idle moment.
    void atividade() { m_contando = false; }
    // The application has nothing to do: a stopped countdown starts now (true when it started).
    bool ocioso();
    bool contando() const { return m_contando; }
    // Milliseconds left of the running countdown; 0 once a whole interval has passed.
    qint64 restante() const;
    // Ran out: counting, with a whole interval behind it.
    bool esgotado() const { return m_contando && restante() == 0; }

private:
    Clock m_relogio;
    qint64 m_intervalo = 30000;
    qint64 m_inicio = 0;
    bool m_contando = false;
};

} // namespace weighing::stops
