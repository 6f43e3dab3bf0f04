#pragma once
// The weighing station reading labels on the real server (offscreen): the plant's order takes
// any product, boxes and carcass quarters with their labels, a serial reader on a
// pseudo-terminal, and every window the station shows answered and kept.

#include "forms/FormParts.h"
#include "forms/TF_Mensagem.h"
#include "forms/TF_MensagensPesagemDesossa.h"
#include "support/DeviceTestSupport.h"
#include "support/StationFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

// While it lives: every message box and large message window is answered with its OK button
// and its text kept; `acao` runs first on each window, when set.
class WindowAnswerer
{
public:
    explicit WindowAnswerer(QWidget *estacao) : m_estacao(estacao)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { responde(); });
        m_timer.start(5);
    }
    QStringList textos;
    std::function<void(QWidget *)> acao;

private:
    void responde()
    {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || w == m_estacao || m_respondendo)
            return;
        m_respondendo = true;
        if (acao)
            acao(w);
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            textos << box->text();
            if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->close();
        } else if (auto *aviso = qobject_cast<forms::TF_MensagensPesagemDesossa *>(w)) {
            textos << aviso->Label1->text();
            aviso->B_Cancelar->click();
        } else if (auto *m = qobject_cast<forms::TF_Mensagem *>(w)) {
            if (m->pnlMsgLinhas->isVisible()) {
                textos << m->lblPnlMsg->text();
                m->btnOkMsg->click();
            } else {
                textos << m->Panel1->caption();
                m->SpeedButton1->click();
            }
        }
        m_respondendo = false;
    }
    QWidget *m_estacao;
    QTimer m_timer;
    bool m_respondendo = false;
};

class LabelStation : public StationScreen
{
protected:
    void SetUp() override
    {
        StationScreen::SetUp();
        if (HasFatalFailure())
            return;
        // The order takes any product: the family check has its own tests.
        exec("UPDATE kolva_pcp.ordem_producao SET sobra = 1");
        erp->barcodeLayout(8, 1, 8);
        erp->barcodeLayout(16, 1, 16);
        ordem = novaOrdem();
        exec("UPDATE kolva_pcp.ordem_producao SET sobra = 1");
    }

    // Reader 1 of the station: a serial reader on a pseudo-terminal, each code ended by CR.
    void leitorSerial()
    {
        ASSERT_TRUE(pty.start());
        exec(
            QString("UPDATE kolva_pcp.parametro_balanca SET tipo_leitor = 'S', porta_leitor = '%1',"
                    " string_fim_leitor = chr(13), bits_segundos_leitor = 9600,"
                    " bits_dados_leitor = 8, bits_parada_leitor = 1"
                    " WHERE id_parametro_balanca = %2")
                .arg(pty.end2())
                .arg(estacaoBalanca));
    }
    // The reader scans a code: the bytes reach the station's port.
    void escaneia(const QString &codigo)
    {
        QFile f(pty.end1());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        f.write(codigo.toLatin1() + "\r");
        f.close();
    }

    weighing::TF_PesagemDesossaDetalhe &estacaoEm(const QString &forma)
    {
        linhaEOperador(forma);
        return abre(ordem);
    }
    erp::Lot caixa(const erp::LotSpec &spec = {}) { return erp->lot(empresa, produto, spec); }
    QString rotuloR(qint64 registro, const QString &banda, int tipo)
    {
        return "R" + QString::number(registro) + banda + QString::number(tipo);
    }
    // A carcass quarter with its label: the box its quartering made (numbered as its label is
    // printed, the band as a letter or a digit) and the quartering row.
    erp::Lot quarto(qint64 registro, const QString &bandaImpressa, int tipo,
                    const QString &pesoKg = "20.000")
    {
        const int banda = bandaImpressa == "A"   ? 1
                          : bandaImpressa == "B" ? 2
                                                 : bandaImpressa.toInt();
        erp::LotSpec s;
        s.boxNumber = rotuloR(registro, bandaImpressa, tipo);
        s.weightKg = pesoKg;
        const erp::Lot l = caixa(s);
        exec(QString("INSERT INTO kolva_pcp.quarteio (sequencial_produto, data_movimentacao, peso,"
                     " id_registro_abate, banda, tipo_peca, id_lote_entrada, id_carcaca_pesagem,"
                     " codigo_almoxarifado)"
                     " SELECT %1, localtimestamp(0), %2, %3, %4, %5, %6, id_carcaca_pesagem, %7"
                     " FROM kolva_pec.registro_abate WHERE id_registro_abate = %3")
                 .arg(produto.sequencial)
                 .arg(pesoKg)
                 .arg(registro)
                 .arg(banda)
                 .arg(tipo)
                 .arg(l.id)
                 .arg(empresa.stockWarehouse));
        return l;
    }
    qint64 pesagens()
    {
        return scalar("SELECT count(*) FROM kolva_pec.pesagem_desossa").toLongLong();
    }
    bool consumido(qint64 lote)
    {
        return scalar(QString(
                          "SELECT cancelado FROM kolva_pcp.lote_entrada WHERE id_lote_entrada = %1")
                          .arg(lote))
                   .toInt() == 1;
    }

    qint64 ordem = 0;
    devtest::DeviceEnvironment env;
    devtest::PtyPair pty{env.tempRoot()};
};
