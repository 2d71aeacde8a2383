QELTA [
    Title: "View Desktop"
    Name: viewtop
    Version: 1.36.0
]
