// The stop control's plain rules: the idle time, what counts as the operator's activity, the
// idle count, the reason needed to leave the stop screen, the running clock's text.
#include "weighing/stops/StopRules.h"
#include "weighing/stops/IdleWatch.h"

#include <gtest/gtest.h>

using namespace weighing::stops;

TEST(StopRules, IdleTimeOfTheCompany)
{
    const struct
    {
        QVariant minutos;
        int ms;
    } casos[] = {
        {QVariant(), 30000},              // null: 30 s
        {QVariant(0), 30000},             // zero and negative too
        {QVariant(-3), 30000},            //
        {QVariant(2), 120000},            // two minutes
        {QVariant(QString("2")), 120000}, // as the database layer may hand it over
    };
    for (const auto &c : casos)
        EXPECT_EQ(intervaloOcioso(c.minutos), c.ms) << c.minutos.toString().toStdString();
}

TEST(StopRules, KeysPressesAndMenuChoicesAreActivityMovementIsNot)
{
    const struct
    {
        QEvent::Type tipo;
        Qt::MouseButton botao;
        bool atividade;
    } casos[] = {
        {QEvent::KeyPress, Qt::NoButton, true},
        {QEvent::Shortcut, Qt::NoButton, true}, // a menu item chosen by its key
        {kEventoAtividade, Qt::NoButton, true}, // the station's own activity
        {QEvent::MouseButtonPress, Qt::LeftButton, true},
        {QEvent::MouseButtonPress, Qt::RightButton, true},
        {QEvent::MouseButtonDblClick, Qt::LeftButton, true},
        {QEvent::MouseButtonPress, Qt::MiddleButton, false},
        {QEvent::MouseMove, Qt::NoButton, false},
        {QEvent::HoverMove, Qt::NoButton, false},
        {QEvent::Wheel, Qt::NoButton, false},
        {QEvent::KeyRelease, Qt::NoButton, false},
        {QEvent::MouseButtonRelease, Qt::LeftButton, false},
        {QEvent::Timer, Qt::NoButton, false},
        {QEvent::Paint, Qt::NoButton, false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(contaComoAtividade(c.tipo, c.botao), c.atividade)
            << "event " << int(c.tipo) << ", button " << int(c.botao);
}

TEST(StopRules, TheIdleCountRunsOutOnlyAfterAWholeIntervalWithoutActivity)
{
    qint64 agora = 1000;
    IdleWatch vigia([&] { return agora; });
    vigia.setIntervalo(120000);
    EXPECT_FALSE(vigia.contando()); // until the first idle moment

    EXPECT_TRUE(vigia.ocioso());
    EXPECT_FALSE(vigia.ocioso()); // later idle moments do not start it again
    agora += 119999;
    EXPECT_FALSE(vigia.esgotado());
    EXPECT_EQ(vigia.restante(), 1);

    vigia.atividade(); // a key one moment before the end
    EXPECT_FALSE(vigia.contando());
    agora += 1;
    EXPECT_FALSE(vigia.esgotado());
    EXPECT_TRUE(vigia.ocioso()); // counts again from here
    agora += 119999;
    EXPECT_FALSE(vigia.esgotado());
    agora += 1;
    EXPECT_TRUE(vigia.esgotado());
    EXPECT_EQ(vigia.restante(), 0);
}

TEST(StopRules, LeavingNeedsACategoryAndAMotiveOfThatCategory)
{
    StopChoice e;
    EXPECT_FALSE(e.completa());
    e.escolheCategoria(1);
    EXPECT_FALSE(e.completa()); // a category alone
    e.escolheMotivo(11, 1);
    EXPECT_TRUE(e.completa());
    EXPECT_EQ(e.motivo(), 11);

    e.escolheCategoria(1); // the same category again keeps its motive
    EXPECT_TRUE(e.completa());
    e.escolheCategoria(2); // another category drops the motive
    EXPECT_EQ(e.categoria(), 2);
    EXPECT_EQ(e.motivo(), 0);
    EXPECT_FALSE(e.completa());
    e.escolheMotivo(21, 2);
    EXPECT_TRUE(e.completa());

    StopChoice s; // a motive of the category shown, before any category was chosen
    s.escolheMotivo(11, 1);
    EXPECT_FALSE(s.completa());
    s.escolheCategoria(1);
    EXPECT_TRUE(s.completa());
    s.limpa();
    EXPECT_FALSE(s.completa());
    EXPECT_EQ(s.categoria(), 0);
}

TEST(StopRules, RunningClockText)
{
    EXPECT_EQ(formataCronometro(0), "00:00:00");
    EXPECT_EQ(formataCronometro(125), "00:02:05");
    EXPECT_EQ(formataCronometro(90061), "25:01:01"); // a stop over a day keeps counting hours
    EXPECT_EQ(formataCronometro(-4), "00:00:00");    // a stored start later than the server time
}
