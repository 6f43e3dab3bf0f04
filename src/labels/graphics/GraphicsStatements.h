#pragma once
// The statement texts of the printer graphics upload, kept in one place: the order's label
// layouts, the packages and their files, a file's text and the upload history. Lists travel
// through the session's IN-list: key 99 the order's layouts, key 1 the chosen packages.

#include <QStringList>

namespace labels::graphics {

// The IN-list keys of the upload.
inline constexpr int kChaveLayouts = 99;
inline constexpr int kChavePacotes = 1;

namespace sql {

// Q_EtiquetasMaterial: the distinct box-label layouts of the materials of the stock lots that
// the order's weighings consumed (:ID_ORDEM_PRODUCAO); a material without a layout adds none.
QStringList Q_EtiquetasMaterial();
// Q_Grf: every package, unchecked (SELECIONADO 0), by ID_PACOTE_GRF.
QStringList Q_Grf();
// Q_Layout: the layouts under key 99, by ID_LAYOUT_EXP.
QStringList Q_Layout();
// Q_ExpGRF: the packages the layouts under key 99 need, by ID_PACOTE_GRF.
QStringList Q_ExpGRF();
// Q_GrfItem: the files of the packages under key 1, checked (SELECIONADO 1), with a blank
// STATUS of 254 characters and the package's description, by package.
QStringList Q_GrfItem();
// Q_ArqGRF: the text of one file (:ID_ARQUIVOS_GRF).
QStringList Q_ArqGRF();
// One upload history row: :ID_ARQUIVOS_GRF, :DESCRICAO_PACOTE, :NOME_ARQUIVO,
// :ESTACAO_TRABALHO, :PORTA_IMPRESSAO; the key, the server's time and the login come from the
// server.
QStringList InsereHistorico();

} // namespace sql

} // namespace labels::graphics
