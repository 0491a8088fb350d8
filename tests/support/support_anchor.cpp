// Keeps the support library non-empty; fakes and drivers live beside it.
namespace zarnikel::testing { int supportAnchor = 0; }
