#pragma once
// Answering the module's modal windows from a test: act on the next one once it is shown, or
// read a message box's text and press one of its buttons.

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace boardtest {

// Runs `acao` on the next visible modal window other than `anterior`.
inline void quandoModal(std::function<void(QWidget *)> acao, QWidget *anterior = nullptr)
{
    auto *timer = new QTimer();
    // Generous: a loaded CI machine may take seconds before the window shows; only a failure waits.
    const QDeadlineTimer prazo(60000);
    QPointer<QWidget> antes = anterior;
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget *w = QApplication::activeModalWidget();
        const bool pronto = w && w != antes && w->isVisible();
        if (!pronto && !prazo.hasExpired())
            return;
        timer->stop();
        timer->deleteLater();
        if (!pronto) {
            ADD_FAILURE() << "no modal window appeared";
            return;
        }
        acao(w);
    });
    timer->start(10);
}

// Keeps the text of the next message box and presses `botao` on it.
inline void respondeMensagem(QString *texto, QMessageBox::StandardButton botao = QMessageBox::Ok,
                             QWidget *anterior = nullptr)
{
    quandoModal(
        [=](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box) {
                ADD_FAILURE() << "expected a message box, got " << w->objectName().toStdString();
                w->close();
                return;
            }
            *texto = box->text();
            box->button(botao)->click();
        },
        anterior);
}

// While it lives, presses OK on every message box that shows up and keeps their texts.
class MessageAnswerer
{
public:
    MessageAnswerer()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                box && box->isVisible() && box->button(QMessageBox::Ok)) {
                textos.append(box->text());
                box->button(QMessageBox::Ok)->click();
            }
        });
        m_timer.start(10);
    }
    QStringList textos;

private:
    QTimer m_timer;
};

} // namespace boardtest
