/*
 * Ties the widgets, a window model and the running scale server together. A change made in a
 * widget, by a step of a lift or by the server's own weight signal goes first into the model;
 * publish then pushes the model's weight to the server and redraws the frame text. A change of
 * sending mode also passes the command code to the server. The server is held by reference and
 * must outlive the window, while the model is the window's own copy of the scale's state.
 */
#include "scale-sim-window/ScaleWindow.h"

#include "scale-sim/ScaleServer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

namespace scalesim {

ScaleWindow::ScaleWindow(ScaleServer &server, const QString &ports, QWidget *parent)
    : QWidget(parent), m_server(server), m_model(server.protocol().config())
{
    setWindowTitle(QStringLiteral("Scale simulator"));
    // The model was built from the server's settings alone, so the starting weight has to be
    // copied over before the widgets below read it.
    m_model.setWeight(server.protocol().grams(), server.protocol().stable());

    m_weight = new QLineEdit(ScaleWindowModel::weightText(m_model.grams()), this);
    m_weight->setPlaceholderText(QStringLiteral("12.345"));
    auto *put = new QPushButton(QStringLiteral("Put on scale"), this);
    put->setDefault(true);
    auto *weightRow = new QHBoxLayout;
    weightRow->addWidget(m_weight);
    weightRow->addWidget(new QLabel(QStringLiteral("kg"), this));
    weightRow->addWidget(put);
    m_lift = new QPushButton(QStringLiteral("Lift piece"), this);
    m_lift->setToolTip(QStringLiteral("Take the piece off: the weight falls in motion, then the "
                                      "scale settles at zero, ready for the next piece"));
    weightRow->addWidget(m_lift);
    m_steps = new QTimer(this);
    m_steps->setInterval(500); // several frames of each step reach the station

    m_stable = new QCheckBox(QStringLiteral("stable"), this);
    m_stable->setChecked(m_model.stable());

    m_mode = new QComboBox(this);
    m_mode->addItems({QStringLiteral("continuous"), QStringLiteral("on demand")});
    // Index 1 means on demand; applyMode relies on the same order of entries.
    m_mode->setCurrentIndex(m_model.onDemand() ? 1 : 0);
    m_command = new QSpinBox(this);
    m_command->setRange(0, 255);
    m_command->setValue(m_model.commandChar());
    m_command->setPrefix(QStringLiteral("read command code "));
    m_command->setEnabled(m_model.onDemand());
    auto *modeRow = new QHBoxLayout;
    modeRow->addWidget(m_mode);
    modeRow->addWidget(m_command);

    m_frame = new QLabel(this);
    m_frame->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_frame->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_message = new QLabel(this);
    m_message->setStyleSheet(QStringLiteral("color: #b00020"));

    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("Weight"), weightRow);
    form->addRow(QString(), m_stable);
    form->addRow(QStringLiteral("Sending"), modeRow);
    form->addRow(QStringLiteral("Serving"), new QLabel(ports, this));
    form->addRow(QStringLiteral("Frame"), m_frame);
    form->addRow(QString(), m_message);

    // The connections come after the widgets have their starting values, so filling those in does
    // not run applyMode or publish.
    connect(put, &QPushButton::clicked, this, &ScaleWindow::applyWeight);
    connect(m_lift, &QPushButton::clicked, this, &ScaleWindow::liftPiece);
    connect(m_steps, &QTimer::timeout, this, [this] {
        // The tick after the last step finds the list empty and ends the play. The four steps show
        // at about 0.5, 1, 1.5 and 2 seconds, and the button comes back at 2.5.
        if (m_pending.isEmpty()) {
            m_steps->stop();
            m_lift->setEnabled(true);
            return;
        }
        const ScaleStep step = m_pending.takeFirst();
        m_model.setWeight(step.grams, step.stable);
        m_weight->setText(ScaleWindowModel::weightText(step.grams));
        // Without the blocker a changed tick would fire toggled, and its handler would publish the
        // same step a second time. The weight box needs none, as setText does not emit
        // returnPressed.
        const QSignalBlocker quiet(m_stable);
        m_stable->setChecked(step.stable);
        publish();
    });
    connect(m_weight, &QLineEdit::returnPressed, this, &ScaleWindow::applyWeight);
    connect(m_stable, &QCheckBox::toggled, this, [this](bool on) {
        m_model.setStable(on);
        publish();
    });
    connect(m_mode, &QComboBox::currentIndexChanged, this, &ScaleWindow::applyMode);
    connect(m_command, &QSpinBox::valueChanged, this, &ScaleWindow::applyMode);
    // weight lines on standard input move the window too
    connect(&m_server, &ScaleServer::weightChanged, this, [this](qint64 grams, bool stable) {
        // The weight came from the server, yet the model must take it too, or the next publish
        // would send the old one back.
        m_model.setWeight(grams, stable);
        m_weight->setText(ScaleWindowModel::weightText(grams));
        const QSignalBlocker quiet(m_stable);
        m_stable->setChecked(stable);
        publish();
    });
    publish();
}

void ScaleWindow::applyWeight()
{
    // On refused text the model and the server keep their weight, and what was typed stays in the
    // box to be corrected.
    if (!m_model.setWeightText(m_weight->text())) {
        m_message->setText(QStringLiteral("Type kilograms with \".\" and up to three decimals, "
                                          "such as 12.345"));
        return;
    }
    // Rewrites the box in its full form, so "7" becomes "7.000".
    m_weight->setText(ScaleWindowModel::weightText(m_model.grams()));
    publish();
}

void ScaleWindow::liftPiece()
{
    // The lift starts from the weight last accepted by the model, not from unaccepted text in the
    // box. The button stays disabled during the play so that a second click cannot restart it.
    m_pending = ScaleWindowModel::liftPiece(m_model.grams());
    m_lift->setEnabled(false);
    m_steps->start();
}

void ScaleWindow::applyMode()
{
    // Runs for a change of either widget and reads both again, so it does not matter which one
    // fired.
    const bool onDemand = m_mode->currentIndex() == 1;
    m_command->setEnabled(onDemand);
    m_model.setOnDemand(onDemand, m_command->value());
    // Taken from the model's settings, not from the spin box: in continuous mode they hold -1,
    // while the box still shows the remembered code.
    m_server.setCommandChar(m_model.protocol().config().commandChar);
    publish();
}

void ScaleWindow::publish()
{
    // Refused text returns before reaching here, so an old error message goes away with the next
    // accepted change.
    m_message->clear();
    m_server.setWeight(m_model.grams(), m_model.stable());
    // The text comes from the model's own protocol object, so it matches what the server sends
    // only while both hold the same settings and weight.
    m_frame->setText(ScaleWindowModel::visibleFrame(m_model.frame()));
}

} // namespace scalesim
