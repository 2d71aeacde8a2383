QELTA [
    Title: "Graphics"
    Name: graphics
    Version: 1.3.0
]
