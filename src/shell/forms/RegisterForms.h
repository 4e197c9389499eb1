#pragma once
// What the form library gives the running program: the message boxes behind
// TDialog. May be called again without effect.

void RegisterForms();
