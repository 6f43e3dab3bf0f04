#pragma once
// The return screen opened from the station's "Retornar Matéria-Prima" on an operator's login,
// on an order into which one box (R000000000000123, 20 kg) was weighed. The product's material
// prints a ZPL label of the new lot, the station prints to the printer capture, and the label
// thread's messages are answered (and kept) while a test waits for its labels.
#include "forms/TF_MensagemPadrao.h"
#include "labels/PortDialogs.h"
#include "labels/production/U_GeraEtiquetaProducao.h"
#include "support/ModalHelpers.h"
#include "support/PrinterCapture.h"
#include "support/StationFixture.h"
#include "weighing/returns/TF_PesagemDesossaRetorno.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace returntest {

using weighing::returns::TF_PesagemDesossaRetorno;

class ReturnScreen : public StationScreen
{
protected:
    void SetUp() override
    {
        StationScreen::SetUp();
        if (HasFatalFailure())
            return;
        linhaEOperador("M");
        const qint64 movimento = erp->movementType("RDS", "E");
        exec(QString("UPDATE kolva_pcp.linha_producao SET utiliza_retorno_materia_prima = 1,"
                     " tp_mov_entrada_retorno_des = %1 WHERE id_linha_producao = %2")
                 .arg(movimento)
                 .arg(linha));
        ordem = novaOrdem();
        erp::LotSpec spec;
        spec.boxNumber = QStringLiteral("R000000000000123");
        spec.weightKg = QStringLiteral("20.000");
        caixa = erp->lot(empresa, produto, spec);
        erp->weighing(ordem, produto, "20.000", caixa.id);

        // The new lot's box label: its fields read back from the lot the return created. The
        // product's name carries printer command characters, which must print as text.
        db::Query q(db(), "INSERT INTO kolva_ven.layout_exp (id_layout_exp, descricao, sql,"
                          " novo_layout, layout_etiqueta, ativo) VALUES (41, 'Caixa retorno',"
                          " :SQL, 1, :ZPL, 1)");
        q.setParam("SQL",
                   "SELECT l.numero_caixa \"CAIXA\", p.descricao \"PRODUTO\","
                   " to_char(l.peso, 'FM990.000') \"PESO\", l.quantidade::int::text \"PECAS\","
                   " CASE l.segunda_via WHEN 1 THEN '2a VIA' ELSE '-' END \"VIA\""
                   " FROM kolva_pcp.lote_entrada l JOIN kolva_ven.produto p"
                   "   ON p.sequencial_produto = l.sequencial_produto"
                   " WHERE l.id_lote_entrada = :ID_LOTE_ENTRADA");
        q.setParam("ZPL",
                   "^XA^FO10,10^FD<<CAIXA>>^FS^FO10,50^FD<<PRODUTO>>^FS"
                   "^FO10,90^FD<<PESO>>^FS^FO10,130^FD<<PECAS>>^FS^FO10,170^FD<<VIA>>^FS^XZ");
        q.execSql();
        exec(QString("UPDATE kolva_ven.produto SET descricao = 'Paleta ^A~B'"
                     " WHERE sequencial_produto = %1;"
                     " UPDATE kolva_mat.material SET id_layout_exp = 41"
                     " WHERE codigo_material = %2")
                 .arg(produto.sequencial)
                 .arg(produto.material));
        const QString inicio = capture.start();
        ASSERT_TRUE(inicio.isEmpty()) << inicio.toStdString();
    }
    void TearDown() override
    {
        esperaEtiquetas();
        EXPECT_TRUE(mensagensDaEtiqueta.isEmpty()) << mensagensDaEtiqueta.join("\n").toStdString();
        StationScreen::TearDown();
    }

    // The station on the order, printing to the capture; the return screen opened from it,
    // `cenario` run while it is up, and the screen closed.
    void naTelaDeRetorno(const std::function<void(TF_PesagemDesossaRetorno *)> &cenario)
    {
        abre(ordem);
        estacao->F_PesagemQuarteioImpressora->ComboBox1->setEditable(true);
        estacao->F_PesagemQuarteioImpressora->ComboBox1->setEditText(capture.pty());
        bool aberta = false;
        boardtest::quandoModal([&](QWidget *w) {
            auto *t = qobject_cast<TF_PesagemDesossaRetorno *>(w);
            if (!t) {
                ADD_FAILURE() << "not the return screen: " << w->objectName().toStdString();
                w->close();
                return;
            }
            aberta = true;
            cenario(t);
            t->B_Sair->click();
        });
        estacao->btnRetornarMateriaPrima->click();
        EXPECT_TRUE(aberta);
    }

    // The box read as the operator types it (the field left).
    static void leCaixa(TF_PesagemDesossaRetorno *t, const QString &codigo)
    {
        t->edtManualID->setText(codigo);
        t->edtManualIDExit();
    }

    // Runs `acao` on the next window of type T once it is the visible modal window (the screen
    // itself may be the modal window for a while before it shows one).
    template <typename T> static void quando(const std::function<void(T *)> &acao)
    {
        auto *timer = new QTimer();
        const QDeadlineTimer prazo(60000);
        QObject::connect(timer, &QTimer::timeout, [=] {
            auto *w = qobject_cast<T *>(QApplication::activeModalWidget());
            const bool pronto = w && w->isVisible();
            if (!pronto && !prazo.hasExpired())
                return;
            timer->stop();
            timer->deleteLater();
            if (!pronto) {
                ADD_FAILURE() << "expected " << T::staticMetaObject.className();
                return;
            }
            acao(w);
        });
        timer->start(10);
    }
    // The text of the next standard message window, answered with OK.
    static void respondePadrao(QString *texto)
    {
        quando<forms::TF_MensagemPadrao>([texto](forms::TF_MensagemPadrao *m) {
            *texto = m->lblMsg->text();
            m->btnOk->click();
        });
    }

    // Waits for every label thread, answering the messages they show.
    void esperaEtiquetas()
    {
        QTimer resposta;
        QObject::connect(&resposta, &QTimer::timeout, [this] {
            auto *m = qobject_cast<forms::TF_MensagemPadrao *>(QApplication::activeModalWidget());
            if (m && m->isVisible()) {
                mensagensDaEtiqueta.append(m->lblMsg->text());
                m->btnOk->click();
            }
        });
        resposta.start(10);
        labels::aguardarEtiquetas();
    }

    // The order's returns: "weight/lot weight", oldest first.
    QString retornos()
    {
        return scalar(QString("SELECT coalesce(string_agg(e.peso_retorno || '/' || l.peso, ','"
                              " ORDER BY e.id_entrada_desossa_retorno), '-')"
                              " FROM kolva_pec.entrada_desossa_retorno e"
                              " JOIN kolva_pcp.lote_entrada l"
                              "   ON l.id_lote_entrada = e.id_lote_entrada_retorno"
                              " WHERE e.id_ordem_producao = %1")
                          .arg(ordem))
            .toString();
    }
    // The newest lot a return created: "id|box number".
    QString novoLote()
    {
        return scalar("SELECT l.id_lote_entrada || '|' || l.numero_caixa"
                      " FROM kolva_pec.entrada_desossa_retorno e JOIN kolva_pcp.lote_entrada l"
                      "   ON l.id_lote_entrada = e.id_lote_entrada_retorno"
                      " ORDER BY e.id_entrada_desossa_retorno DESC LIMIT 1")
            .toString();
    }
    // The label the layout prints for a lot of the box's product.
    static QByteArray etiqueta(const QString &caixa, const QString &peso, const QString &via = "-")
    {
        return ("^XA^FO10,10^FD" + caixa + "^FS^FO10,50^FH_^FDPaleta _5EA_7EB^FS^FO10,90^FD" +
                peso + "^FS^FO10,130^FD1^FS^FO10,170^FD" + via + "^FS^XZ")
            .toUtf8();
    }

    qint64 ordem = 0;
    erp::Lot caixa;
    devtest::PrinterCapture capture;
    QStringList mensagensDaEtiqueta;
};

} // namespace returntest
