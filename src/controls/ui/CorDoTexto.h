#pragma once

class QWidget;

// A box that failed its check shows its text in pure red; one that passed, in the window-text colour. An editable
// list's text is its edit box's.
void MarcaCaixa(QWidget* caixa, bool falhou);
bool CaixaMarcada(const QWidget* caixa);
