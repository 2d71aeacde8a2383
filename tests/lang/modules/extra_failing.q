QELTA [Title: "Extra module that fails"]
before-error: true
1 / 0
after-error: true
