#pragma once
#include "arquivos/ResultadoArquivo.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

// The 19 design settings and their way between the settings window and the settings file.
namespace TS_Cfg {

struct Limites {
    int codigo;
    double minimo;
    double maximo;
    const char* abaixo; // first message line, below the minimum
    const char* acima; // first message line, above the maximum
};

struct Configuracao {
    const char* chave; // the control's name and the file's key
    const char* legenda;
    const char* unidade;
    QStringList itens; // a list's items; empty for a box
    const char* mascara;
    const char* formato; // a box's display format
    double padrao; // factory value (a list's: its index)
    const Limites* limites;
    // Whether a calculation reads it; the others only the drawing reads, or nothing.
    bool calculo = true;

    bool Lista() const { return !itens.isEmpty(); }
};

// In table order: every routine visits the settings in this order.
const std::vector<Configuracao>& Catalogo();
const Configuracao* Procura(const QString& chave);

// The second message line of a limit: "Limite Mínimo Permitido [ 0,01 ]".
QString LinhaDoLimite(bool minimo, double limite);

// The settings window as these routines see it: texts of boxes, indexes of lists, by key.
class FormularioCfg {
public:
    virtual ~FormularioCfg() = default;
    virtual QString Texto(const QString& chave) const = 0;
    virtual void DefineTexto(const QString& chave, const QString& texto) = 0;
    virtual int Indice(const QString& chave) const = 0;
    virtual void DefineIndice(const QString& chave, int indice) = 0;
};

// A box that fails its check: the row's code, the two-line limit message and the box's key; code 0 passes.
struct Falha {
    int codigo = 0;
    QString mensagem;
    QString chave;
};
// The box of the key against its limits, then, for a box of a pair, against the other box of its pair;
// a key without limits passes.
Falha VerificaCaixa(const FormularioCfg& formulario, const QString& chave);
// Every box with limits in table order, first against its own limits, then the pairs: the first failure.
Falha VerificaFormulario(const FormularioCfg& formulario);

// The settings in force, by key (a list's value is its index): the file's at start-up, then those Confirm
// applied. Every reader outside the settings window takes them from here, so a box typed and not confirmed
// changes nothing. Empty before the start-up, when each setting reads as its factory value.
extern QMap<QString, double> ConfiguracaoVigente;
double Vigente(const char* chave);
// The window's values come into force.
void DefineVigentes(const FormularioCfg& formulario);
// The window shows the values in force.
void MostraVigentes(FormularioCfg& formulario);

// Each returns the first failure to write the file; what came before it stays written.
ResultadoArquivo GravaCfgPadrao(FormularioCfg& formulario);
ResultadoArquivo GravaCfgFormulario(FormularioCfg& formulario);

struct Carga {
    ResultadoArquivo erro;
    // The values refused in the file and the pairs out of order, each back to its factory value, which the
    // file then holds, and the file's lines that no setting stands for (ModuleCFGFile::OutrasLinhas); empty
    // for none.
    QString aviso;
};
Carga LeCfgFormulario(FormularioCfg& formulario);
bool ExisteCfg();

} // namespace TS_Cfg
