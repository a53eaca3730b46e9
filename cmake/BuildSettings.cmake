# Build settings: addresses and keys written into the app package at build time.
# Each has a working default for a local setup; none is hard-coded in C++.
set(LUNAVENDREL_SUPPORT_PAGE_ADDRESS "https://lunavendrel.example/support" CACHE STRING "Help & Support page")
set(LUNAVENDREL_LEGAL_PAGE_ADDRESS "https://lunavendrel.example/legal" CACHE STRING "Legal page")
