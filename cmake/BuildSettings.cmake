# Build settings: addresses and keys written into the app package at build time.
# Each has a working default for a local setup; none is hard-coded in C++.
set(LUNAVENDREL_SUPPORT_PAGE_ADDRESS "https://lunavendrel.example/support" CACHE STRING "Help & Support page")
set(LUNAVENDREL_LEGAL_PAGE_ADDRESS "https://lunavendrel.example/legal" CACHE STRING "Legal page")
# The desktop has no store-review sheet: a review request the user tapped for
# opens this page, and the write-review page is where a user writes one.
set(LUNAVENDREL_REVIEW_PAGE_ADDRESS "https://lunavendrel.example/review" CACHE STRING "Review page")
set(LUNAVENDREL_WRITE_REVIEW_PAGE_ADDRESS "https://lunavendrel.example/review?action=write-review" CACHE STRING "Write-review page")

# The addresses of the AppStream metadata: the home page, and where the
# screenshot shipped in resources/desktop/screenshot.png is published.
set(LUNAVENDREL_HOMEPAGE_ADDRESS "https://lunavendrel.example/" CACHE STRING "Home page")
set(LUNAVENDREL_SCREENSHOT_ADDRESS "https://lunavendrel.example/screenshot.png" CACHE STRING "Published app screenshot")

# The hosted services (the package's ServicesConfiguration.json). The defaults
# point at services run on this machine; `--services-config FILE` replaces the
# whole file at run time.
set(LUNAVENDREL_SERVICES_PROJECT_ID "lunavendrel-local" CACHE STRING "Hosted services: project id")
set(LUNAVENDREL_SERVICES_API_KEY "lunavendrel-local-key" CACHE STRING "Hosted services: API key")
set(LUNAVENDREL_SERVICES_STORAGE_BUCKET "lunavendrel-local-bucket" CACHE STRING "Hosted services: storage bucket")
set(LUNAVENDREL_SERVICES_DOCUMENT_DATABASE_ADDRESS "http://127.0.0.1:8480" CACHE STRING "Hosted services: document database base address")
set(LUNAVENDREL_SERVICES_FILE_STORAGE_ADDRESS "http://127.0.0.1:8481" CACHE STRING "Hosted services: file storage base address")
set(LUNAVENDREL_SERVICES_SIGN_IN_ADDRESS "http://127.0.0.1:8482" CACHE STRING "Hosted services: sign-in base address")
set(LUNAVENDREL_SERVICES_ANALYTICS_ADDRESS "http://127.0.0.1:8483" CACHE STRING "Hosted services: analytics base address")
set(LUNAVENDREL_SERVICES_PUSH_ADDRESS "http://127.0.0.1:8484" CACHE STRING "Hosted services: push-messaging base address")

# lunavendrel_json_text(<out-variable> <text>): <text> as a JSON string literal.
function(lunavendrel_json_text out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# lunavendrel_xml_text(<out-variable> <text>): <text> escaped for XML content.
function(lunavendrel_xml_text out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The product-analytics project (the package's AnalyticsConfiguration.json):
# its 16-character project token and its ingestion address.
set(LUNAVENDREL_ANALYTICS_PROJECT_TOKEN "lunavendrellocal" CACHE STRING "Product analytics: project token")
set(LUNAVENDREL_ANALYTICS_SERVER_ADDRESS "http://127.0.0.1:8485" CACHE STRING "Product analytics: ingestion address")
