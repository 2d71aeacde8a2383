QELTA [
    Title: "View and VID"
    Name: view
    Version: 1.159.0
]
