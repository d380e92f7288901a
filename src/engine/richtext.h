#pragma once
// Rich text: one printed string that changes the text colour and puts images between
// words with tags such as "[color=red]", "[color=0,0,255]" and "[img=data/images/x.png]".
// Any other "[name=value]" is dropped; anything else in brackets prints as it stands.

void tPrintRich(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The width of the text with every tag removed (images do not count); not formatted.
int tStrlenRich(const char* text);
