#pragma once
// The printer graphics of a small plant, for the upload's tests: four label layouts, five
// packages (one without files), their files, which package each layout needs, and an order whose
// weighing consumed a box whose material prints with layout 20. The upload runs on an operator's
// login, with exactly the rights of the plant's operators.

#include "support/PlantFixture.h"

#include <QMap>
#include <memory>

class GraphicsPlant : public PlantTest
{
protected:
    void SetUp() override
    {
        PlantTest::SetUp();
        if (HasFatalFailure())
            return;
        exec("INSERT INTO kolva_ven.layout_exp (id_layout_exp, descricao) VALUES"
             " (10, 'Etiqueta do Destino'), (20, 'Caixa do Material'),"
             " (30, 'Entrada Desossa'), (40, 'Etiqueta de Outra Ordem');"
             "INSERT INTO kolva_pcp.pacote_grf (id_pacote_grf, descricao) VALUES"
             " (1, 'Logotipos'), (2, 'Fontes'), (3, 'Selos'), (4, 'Outros'), (5, 'Vazio');"
             "INSERT INTO kolva_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) VALUES"
             " (10, 1), (20, 1), (30, 3), (40, 4)");
        for (auto it = arquivos.begin(); it != arquivos.end(); ++it) {
            db::Query q(db(), "INSERT INTO kolva_pcp.arquivos_grf (id_arquivos_grf,"
                              " id_pacote_grf, nome_arquivo, arquivo) VALUES (:ID, :PACOTE,"
                              " :NOME, :ARQUIVO)");
            q.setParam("ID", it.key());
            q.setParam("PACOTE", it.key() / 10);
            q.setParam("NOME", it.value().first);
            q.setParam("ARQUIVO", it.value().second);
            q.execSql();
        }
        tabela = erp->planTable(linha);
        ordem = erp->order(empresa, tabela, produto);
        exec(QString("UPDATE kolva_mat.material SET id_layout_exp = 20 WHERE codigo_material = %1")
                 .arg(produto.material));
        erp->weighing(ordem, produto, "10", erp->lot(empresa, produto, "10").id);
        // another order consumed a box whose material prints with layout 40
        const erp::Product outro = erp->product(empresa);
        exec(QString("UPDATE kolva_mat.material SET id_layout_exp = 40 WHERE codigo_material = %1")
                 .arg(outro.material));
        erp->weighing(erp->order(empresa, tabela, outro), outro, "10",
                      erp->lot(empresa, outro, "10").id);
        criaPapeisDeLiberacao();
        acessoDoLogin(operador);
        login = connectAs(operador, senhaOperador);
    }
    void TearDown() override
    {
        login.reset();
        PlantTest::TearDown();
    }

    // The stored text of a file, as the printer must receive it.
    QByteArray armazenado(qint64 id)
    {
        return scalar(QString("SELECT arquivo FROM kolva_pcp.arquivos_grf"
                              " WHERE id_arquivos_grf = %1")
                          .arg(id))
            .toString()
            .toUtf8();
    }
    // The upload history, one "file|package|name|login|station|port" line per row, by file.
    QStringList historico()
    {
        db::Query q(db(), "SELECT id_arquivos_grf || '|' || descricao_pacote || '|' ||"
                          " nome_arquivo || '|' || usuario_impressao || '|' || estacao_trabalho"
                          " || '|' || porta_impressao AS linha"
                          " FROM kolva_pcp.arquivos_grf_impressao"
                          " WHERE data_impressao > localtimestamp - interval '5 minutes'"
                          " ORDER BY id_arquivos_grf_impressao");
        q.open();
        QStringList linhas;
        for (; !q.eof(); q.next())
            linhas << q.field("linha").asString();
        return linhas;
    }

    // The files by key (package = key / 10): their names and texts. A text goes to the printer
    // as it is: its own line breaks, no line break added, UTF-8.
    const QMap<qint64, QPair<QString, QString>> arquivos{
        {11, {"LOGO.GRF", "~DGR:LOGO.GRF,00008,001,FF81818181818181FF\r\n"}},
        {12, {"MARCA.GRF", "~DGR:MARCA.GRF,00004,001,C3C3C3C3"}},
        {21, {"FONTE.GRF", "~DGR:FONTE.GRF,00002,001,AA55 ç"}},
        {31, {"SELO.GRF", "~DGR:SELO.GRF,00002,001,0FF0"}},
        {41, {"OUTRO.GRF", "~DGR:OUTRO.GRF,00002,001,FFFF"}},
    };
    qint64 tabela = 0, ordem = 0;
    std::unique_ptr<db::Database> login;
};
