#pragma once

// The report of the current concept.
void ImprimeRelatorio();
