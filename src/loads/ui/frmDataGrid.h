#pragma once
#include "loads/BancoCargas.h"
#include "platform/ui/Janelas.h"

#include <QDialog>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The loads database editor: one table in a grid, records added, changed and deleted,
// the chosen record handed back to the loads window.
class frmDataGrid : public QDialog, public Carregavel {
    Q_OBJECT
public:
    frmDataGrid();

    QString gsRecordSource;
    QString gsDatabaseName;
    bool DescChange = false;
    bool ValChange = false;
    bool Add = false;

    QWidget* DGBar;
    QLabel* DGNew;
    QLabel* DGEdit;
    QLabel* DGDel;
    QLabel* DGSave;
    QLabel* DGCancel;
    QTableWidget* grdDataGrid;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QPushButton* Command1;
    QPushButton* Command2;
    QAction* mNew;
    QAction* mEdit;
    QAction* mDel;
    QAction* mSave;
    QAction* mCancel;

    // Paints a toolbar button in a state: 0 hidden, 1 normal, 2 hot, 3 disabled.
    void PicADM(QLabel* pic, int op);
    void DGBarMouseMove();
    void incluir();
    void salvar();
    void alterar();
    void cancelar();
    void excluir();

    // Opens gsRecordSource of gsDatabaseName; on failure shows the error and unloads the window.
    bool AbreTabela();
    // The state of a toolbar button.
    static int EstadoBotaoDG(const QLabel* pic);
    bool Pressionado(const QLabel* pic) const;

    // The loads database let go at once: the shut-down closes every connection before the window is destroyed.
    void Form_Unload() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;

private:
    BancoCargas dados;
    int PosicaoGuardada = 0;

    void selecionar();
    // Fills the grid from the records read; the row nearest to atual becomes current.
    void preencheGrade(int atual = 0);
    bool descricaoDigitada() const;
    // The most letters the description box takes: the table's field, or at least the description shown.
    void limitaDescricao(const QString& mostrada = QString());
    // Deletes the current record once the engineer confirms it.
    void confirmaExclusao();
    int posicaoAtual() const;
    void pressiona(QLabel* pic, bool pressionado);
    void cliqueNaBarra(QLabel* pic);
    void mostraCaixas(bool mostrar);
    void menus(bool novo, bool editar, bool excluir, bool salvar, bool cancelar);
    void recusa(const QString& mensagem);
};
